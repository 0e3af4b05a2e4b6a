// DOS file names.
#include "platform/dos_names.h"

#include "platform/ascii.h"

namespace zq {

namespace {

/// The last component of a normalised name.
std::string_view LastComponent(std::string_view s) {
  // A name ending in "/" has an empty last component, so "A/B/" is never taken for a device.
  size_t slash = s.rfind('/');
  return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::string Normalise(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '\\') c = '/';
  // Only the letter and colon go, so "C:\X\Y" becomes "/X/Y" but "C:X" becomes the relative "X".
  if (s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
    s.erase(0, 2);
  return s;
}

bool IsDevice(std::string_view normalised, std::string_view dev) {
  std::string_view last = LastComponent(normalised);
  // One trailing colon is ignored: "/tmp/prn:" is PRN, while "PRN.TXT" is not.
  if (!last.empty() && last.back() == ':') last.remove_suffix(1);
  return SameIgnoringCase(last, dev);
}

}  // namespace zq
