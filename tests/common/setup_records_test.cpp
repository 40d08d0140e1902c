/*
 * Sends the setup records through the test platform's files, checking both the stored bytes and
 * the fields read back. Reads must fail with file_not_found when there is no file, and with
 * input_past_end when the record has too few fields.
 */
#include "common/setup_records.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using namespace crumb;
using crumb::test::error_of;

TEST(SetupRecords, WriteAndReadBack) {
  test::Kitchen k;
  auto& p = k.platform();
  write_personal_info(p, {"", "Dayton", 12, "y", "L"});
  EXPECT_EQ(k.get("PERSON.INF"), "\"\",\"Dayton\",12,\"y\",\"L\"\r\n");
  PersonalInfo i = read_personal_info(p);
  EXPECT_EQ(i.first_name, "");
  EXPECT_EQ(i.city, "Dayton");
  EXPECT_EQ(i.handedness, "L");
  MachineInfo m;
  m.make = "Bread Boss";
  m.capacity_lb = 1.25f;
  write_machine_info(p, m);
  // Only the start is compared: the two fields set above and the first one left unset, which is
  // written as an empty text.
  EXPECT_TRUE(k.get("BMACH.INF").starts_with("\"Bread Boss\",1.25,\"\""));
  EXPECT_EQ(read_machine_info(p).capacity_lb, 1.25f);
  write_card_format(p, {2, "6x4 card"});
  EXPECT_EQ(k.get("CARD.FRM"), "2,\"6x4 card\"\r\n");
}

TEST(SetupRecords, MissingAndShortRecords) {
  test::Kitchen k;
  auto& p = k.platform();
  EXPECT_EQ(error_of([&] { read_machine_info(p); }), dos::file_not_found);
  k.put("BMACH.INF", "\"Panasonic\",1.5,\"yes\",\"no\",\"solid\"\r\n");
  EXPECT_EQ(error_of([&] { read_machine_info(p); }), dos::input_past_end);
  k.put("PERSON.INF", "\"Ann\",\"Kent\"\r\n");
  EXPECT_EQ(error_of([&] { read_personal_info(p); }), dos::input_past_end);
}
