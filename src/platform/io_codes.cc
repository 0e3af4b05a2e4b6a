// DOS I/O codes of system errors, and their causes.
#include "platform/io_codes.h"

#include <cerrno>

namespace zq {

int IoCodeOfError(int err, IoAccess access) {
  const bool writing = access == IoAccess::kWrite;
  switch (err) {
    case 0: return kIoOk;
    // The error number alone cannot tell a missing file from a missing folder, so callers that
    // need kIoPathNotFound here must look at the path themselves, as the disk file system does.
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR: return kIoPathNotFound;
    case EMFILE:
    case ENFILE: return kIoTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kIoDiskFull;
    case EROFS: return kIoWriteProtected;
    case EISDIR: return kIoAccessDenied;
    case ENXIO: return kIoNotAFile;  // a pipe without reader, a device without its unit
    // A refused write reports 19, a refused read 5.
    case EACCES:
    case EPERM: return writing ? kIoWriteProtected : kIoAccessDenied;
    // EIO ends here: 29 for a write, 30 for a read.
    default: return writing ? kIoWriteFault : kIoReadFault;
  }
}

std::string_view IoCause(int io) {
  switch (io) {
    case kIoOk: return {};
    case kIoNotAFile: return "keine Datei";
    case kIoFileNotFound: return "nicht gefunden";
    case kIoPathNotFound: return "Pfad nicht gefunden";
    case kIoTooManyFiles: return "zu viele Dateien offen";
    case kIoAccessDenied: return "Zugriff verweigert";
    case kIoWriteProtected: return "schreibgeschuetzt";
    case kIoWriteFault: return "Schreibfehler";
    case kIoReadFault: return "Lesefehler";
    case kIoDiskFull: return "Datentraeger voll";
    // Codes without a case still get words, so a message built from a nonzero code never lacks its
    // cause.
    default: return "E/A-Fehler";
  }
}

}  // namespace zq
