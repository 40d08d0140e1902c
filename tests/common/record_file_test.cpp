/*
 * Records are written and read back in memory; only the last test goes through the platform's
 * files. A RecordFile carries its text in data, and each read takes the next item, so the order of
 * the reads is part of the check. Texts are written in quotes and numbers bare, with commas
 * between them and a carriage return and line feed after each record.
 */
#include "common/record_file.h"

#include <gtest/gtest.h>

#include "tests/support/kitchen.h"

using namespace crumb;
using crumb::test::error_of;

namespace {

// Makes a file ready to read from a string, with no platform involved.
RecordFile input(const std::string& data) {
  RecordFile f;
  f.name = "T.DAT";
  f.data = data;
  return f;
}

}  // namespace

TEST(RecordFile, WritesTheRecordForm) {
  RecordFile f = open_for_output("t.dat");
  write_record(f, {"Basic White", 12.0f, " ", 1.25f});
  write_record(f, {0.0f, 1.25f, 2.0f});
  write_record(f, {"", "a, b", -0.5f});
  EXPECT_EQ(f.data, "\"Basic White\",12,\" \",1.25\r\n0,1.25,2\r\n\"\",\"a, b\",-.5\r\n");
}

TEST(RecordFile, ReadsBackWhatItWrote) {
  RecordFile out = open_for_output("t.dat");
  write_record(out, {" ", "", "  lead and trail  ", 12.0f, 1.0f / 3, "9\" pan", "\"", "a,b"});
  RecordFile f = input(out.data);
  EXPECT_EQ(read_text(f), " ");
  EXPECT_EQ(read_text(f), "");
  EXPECT_EQ(read_text(f), "  lead and trail  ");
  EXPECT_EQ(read_number(f), 12.0f);
  // The file holds .3333333, seven digits of 1.0f / 3, and that reads back as a neighbouring
  // float. Comparing with 1.0f / 3 would fail.
  EXPECT_EQ(read_number(f), 0.3333333f);
  EXPECT_EQ(read_text(f), "9\" pan");
  EXPECT_EQ(read_text(f), "\"");
  EXPECT_EQ(read_text(f), "a,b");
  EXPECT_TRUE(at_end_of_file(f));
}

TEST(RecordFile, ReaderCrossesAndSplitsLines) {
  RecordFile f = input("1,2\r\n3\r\n\"x\",4\r\n");
  EXPECT_EQ(read_number(f), 1);
  EXPECT_EQ(read_number(f), 2);
  EXPECT_EQ(read_number(f), 3);  // a third item comes from the next line
  EXPECT_FALSE(at_end_of_file(f));
  EXPECT_EQ(read_text(f), "x");
  EXPECT_EQ(read_number(f), 4);
  EXPECT_TRUE(at_end_of_file(f));
  EXPECT_EQ(error_of([&] { read_number(f); }), dos::input_past_end);
  RecordFile blanks = input("   ");
  EXPECT_EQ(error_of([&] { read_text(blanks); }), dos::input_past_end);
}

TEST(RecordFile, UnquotedAndOddItems) {
  RecordFile f = input(" \tplain text  ,\"q\"  ,7 ,\"n\"5,\"42\"\r\n\x1a");
  EXPECT_EQ(read_text(f), "plain text");  // the blank and tab before it dropped
  EXPECT_EQ(read_text(f), "q");
  EXPECT_EQ(read_number(f), 7);
  EXPECT_EQ(read_text(f), "n");  // the 5 is left for the next item
  EXPECT_EQ(read_number(f), 5);
  EXPECT_EQ(read_number(f), 0);  // a number in quotes reads as 0
}

TEST(RecordFile, OpenAndCloseThroughTheFileLayer) {
  test::Kitchen k;
  auto& p = k.platform();
  EXPECT_EQ(error_of([&] { open_for_input(p, "missing.dat"); }), dos::file_not_found);
  RecordFile out = open_for_output("stay.dat");
  write_record(out, {2.0f, 13.0f});
  close_file(p, out);
  // Opened as stay.dat, found as STAY.DAT and read as Stay.Dat: the case of a file name does not
  // count.
  EXPECT_EQ(k.get("STAY.DAT"), "2,13\r\n");
  RecordFile in = open_for_input(p, "Stay.Dat");
  EXPECT_EQ(read_number(in), 2);
  k.put("CTRLZ.DAT",
        "5\r\n\x1a"
        "garbage");
  // The 0x1a byte ends the file for the reader, so the bytes after it are not seen as an item.
  RecordFile z = open_for_input(p, "ctrlz.dat");
  EXPECT_EQ(read_number(z), 5);
  EXPECT_TRUE(at_end_of_file(z));
}
