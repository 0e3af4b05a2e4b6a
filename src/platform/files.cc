// What every file system shares: the kinds of entries and why a file cannot
// be read.
#include "platform/files.h"

namespace zq {

std::string_view FileKindText(FileKind kind) {
  switch (kind) {
    case FileKind::kNone:
    case FileKind::kRegular: return {};
    case FileKind::kDirectory: return "ein Verzeichnis";
    case FileKind::kPipe: return "eine Pipe (FIFO)";
    case FileKind::kCharDevice: return "ein Zeichengeraet";
    case FileKind::kBlockDevice: return "ein Blockgeraet";
    case FileKind::kSocket: return "ein Socket";
    case FileKind::kOther: return "ein Eintrag unbekannter Art";
  }
  return {};
}

std::string NotAFileText(FileKind kind) {
  // Callers pass a kind other than kNone and kRegular; for those two the text is empty and the
  // sentence would break off after "sondern".
  return "keine Datei, sondern " + std::string(FileKindText(kind));
}

std::string ReadFault(FileSystem& fs, std::string_view name, bool* missing) {
  bool none = false;
  if (!missing) missing = &none;
  *missing = false;
  const FileKind kind = fs.Kind(name);
  if (kind != FileKind::kNone && kind != FileKind::kRegular) return NotAFileText(kind);
  int io = 0;
  // The open is only a probe: the returned pointer is a temporary, so the file is closed again at
  // once.
  if (fs.Open(name, OpenMode::kRead, &io)) return {};
  if (io == kIoNotAFile) return NotAFileText(FileKind::kOther);  // changed in between
  // A name for which Kind found nothing counts as missing whatever code Open gave; the two
  // not-found codes cover a file that vanished after Kind saw it.
  if (kind == FileKind::kNone || io == kIoFileNotFound || io == kIoPathNotFound) {
    *missing = true;
    return {};
  }
  // Code 5, for example, gives "nicht lesbar: Zugriff verweigert (#5)".
  return "nicht lesbar: " + std::string(IoCause(io)) + " (#" + std::to_string(io) + ")";
}

bool FileSystem::Rename(std::string_view, std::string_view, int* io) {
  if (io) *io = kIoAccessDenied;
  return false;
}

bool FileSystem::Remove(std::string_view, int* io) {
  if (io) *io = kIoAccessDenied;
  return false;
}

}  // namespace zq
