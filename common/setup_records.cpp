/*
 * Loads and saves three small set-up records, each in a file of its own. A record is a plain
 * sequence of texts and numbers, so a reader must take the values in the order its writer puts
 * them. The readers fill a struct one value at a time, while the writers hand over the whole list
 * in one call.
 */
#include "common/setup_records.h"

#include "common/record_file.h"

namespace crumb {

PersonalInfo read_personal_info(dos::Platform& platform) {
  RecordFile f = open_for_input(platform, "PERSON.INF");
  PersonalInfo i;
  i.first_name = read_text(f);
  i.city = read_text(f);
  i.kitchen_years = read_number(f);
  i.bakes_by_hand = read_text(f);
  i.handedness = read_text(f);
  close_file(platform, f);
  return i;
}

MachineInfo read_machine_info(dos::Platform& platform) {
  RecordFile f = open_for_input(platform, "BMACH.INF");
  MachineInfo m;
  m.make = read_text(f);
  m.capacity_lb = read_number(f);
  // These nine texts stand in the same order as in write_machine_info; swapping two of them here
  // alone would silently exchange their values.
  for (std::string* item : {&m.dough_cycle, &m.raisin_signal, &m.pan_type, &m.model, &m.serial_number,
                            &m.purchased_at, &m.purchase_date, &m.purchase_price, &m.warranty_expires})
    *item = read_text(f);
  close_file(platform, f);
  return m;
}

CardFormat read_card_format(dos::Platform& platform) {
  RecordFile f = open_for_input(platform, "CARD.FRM");
  CardFormat c;
  c.format_number = read_number(f);
  c.medium_name = read_text(f);
  close_file(platform, f);
  return c;
}

void write_personal_info(dos::Platform& platform, const PersonalInfo& i) {
  RecordFile f = open_for_output("PERSON.INF");
  write_record(f, {i.first_name, i.city, i.kitchen_years, i.bakes_by_hand, i.handedness});
  close_file(platform, f);
}

void write_machine_info(dos::Platform& platform, const MachineInfo& m) {
  RecordFile f = open_for_output("BMACH.INF");
  write_record(f, {m.make, m.capacity_lb, m.dough_cycle, m.raisin_signal, m.pan_type, m.model,
                   m.serial_number, m.purchased_at, m.purchase_date, m.purchase_price, m.warranty_expires});
  close_file(platform, f);
}

void write_card_format(dos::Platform& platform, const CardFormat& c) {
  RecordFile f = open_for_output("CARD.FRM");
  // The number goes first because read_card_format takes a number and then a text.
  write_record(f, {c.format_number, c.medium_name});
  close_file(platform, f);
}

}  // namespace crumb
