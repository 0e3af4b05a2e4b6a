// The data description file, current and old format: read into the
// variable table with every message, Return at each fault, then each
// variable name resolved as a pattern word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/cases.h"
#include "data/description.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zq::test::Harness h(zq::fuzz::Returns(40));
  h.fs.Put("X.ZDB", std::string(reinterpret_cast<const char*>(data), size));
  try {
    zq::ReadDescription(h.run.io, h.run.data, "X.ZDB");
    const zq::DataState& d = h.run.data;
    if (d.AnzVar < 0 || d.AnzVar > zq::VarMax) std::abort();
    // Each variable read from a case line (columns outside it read as
    // blanks) and found again by its name.
    for (int k = 1; k <= d.AnzVar; ++k) {
      const zq::Variable& v = d.var[static_cast<size_t>(k)];
      if (zq::Value(d, k).size() != v.len) std::abort();
      zq::ResolveReference(h.run.io, d, h.run.pat.syn.NumberMark, v.name);
    }
  } catch (const zq::InputEnded&) {
  } catch (const zq::DataReadError&) {
  }
  return 0;
}
