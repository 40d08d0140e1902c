// The three set-up records: "PERSON.INF", "BMACH.INF" and "CARD.FRM".
#pragma once

#include <string>

#include "platform/platform.h"

namespace crumb {

struct PersonalInfo {
  std::string first_name;
  std::string city;
  float kitchen_years = 0;
  std::string bakes_by_hand;  // as typed
  std::string handedness;     // as typed: L or R
};

struct MachineInfo {
  std::string make;
  float capacity_lb = 0;
  std::string dough_cycle;    // "yes" / "no"
  std::string raisin_signal;  // "yes" / "no"
  std::string pan_type;       // "solid" / "hole"
  std::string model;
  std::string serial_number;
  std::string purchased_at;
  std::string purchase_date;
  std::string purchase_price;
  std::string warranty_expires;
};

enum CardMedium : int { medium_card_3x5 = 1, medium_card_6x4 = 2, medium_sheet = 3 };

struct CardFormat {
  float format_number = 0;
  std::string medium_name;
};

// Each reads its whole record: 53 when the file is missing, 62 when short.
PersonalInfo read_personal_info(dos::Platform& platform);
MachineInfo read_machine_info(dos::Platform& platform);
CardFormat read_card_format(dos::Platform& platform);

void write_personal_info(dos::Platform& platform, const PersonalInfo& info);
void write_machine_info(dos::Platform& platform, const MachineInfo& info);
void write_card_format(dos::Platform& platform, const CardFormat& format);

}  // namespace crumb
