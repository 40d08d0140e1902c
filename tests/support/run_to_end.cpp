/*
 * Turns the ways a program stops, by returning or by one of three platform exceptions, into an
 * Ending that tests compare with ==. Other exceptions pass through to the test. GoogleTest finds
 * PrintTo by its name and words failed comparisons with it.
 */
#include "tests/support/run_to_end.h"

namespace crumb::test {

Ending run_to_end(const std::function<void(dos::Platform&)>& program, dos::ScriptedPlatform& p) {
  try {
    program(p);
  } catch (const dos::ProgramSwitch& s) {
    return switched_to(s.name);
  } catch (const dos::ScriptExhausted&) {
    return waiting;
  } catch (const dos::DosError& e) {
    return failed_with(e.number);
  }
  return returned;
}

void PrintTo(const Ending& e, std::ostream* out) {
  switch (e.how) {
    case Ending::How::switched:
      *out << "switched to " << e.program;
      break;
    case Ending::How::returned:
      *out << "returned";
      break;
    case Ending::How::waiting:
      *out << "waiting for a key";
      break;
    case Ending::How::failed:
      *out << "failed with error " << e.error;
      break;
  }
}

}  // namespace crumb::test
