// The texts of --help and --version.
#include "app/command_help.h"

#include "app/startup.h"
#include "base/limits.h"

namespace zq {

std::string CommandHelp(std::string_view program) {
  // Copied because a literal and a string_view do not join with +; the name is used twice, in the
  // call line and in the replay example.
  const std::string p(program);
  // A hex escape takes in every hex digit after it, so "h\x94" "chstens" is split before its c;
  // \x84 before l or h needs no split. The figures are typed by hand: 5 repeats kMaxCallParameters
  // and 0 to 3 the results of ExitStatusOf, so a change there has to be carried over here.
  return "Aufruf: " + p + " [Optionen] [Parameter]\n" +
         "Parameter: " + std::string(CallSyntax()) + "\n" +
         "Wertet Fragebogendaten aus: eine Zeile je Fall, jede Variable in festen Spalten.\n"
         "\n"
         "  <eindatei>             die Datendatei, z. B. UMFRAGE.DAT\n"
         "  <abzeile>[,<anzahl>]   ab dieser Zeile auswerten, h\x94" "chstens <anzahl> Zeilen\n"
         "  <spalte>=<auswahl>     nur F\x84lle, deren Text ab <spalte> gleich <auswahl> ist\n"
         "  *.zdb                  eine andere Datenbeschreibung als <name>.ZDB\n"
         "  /@, /@@                Ablaufverfolgung\n"
         "Ohne Parameter zeigt das Programm den Standardaufruf aus der ersten Zeile\n"
         "von ZELORA-Q.ZSX und fragt nach der Eingabedatei.\n"
         "\n"
         "Optionen (z\x84hlen nicht zu den h\x94" "chstens 5 Parametern):\n"
         "  -h, --help             diese Hilfe zeigen\n"
         "  --version              die Versionszeile zeigen\n"
         "  --aufzeichnen DATEI    jede Taste auch an DATEI anh\x84ngen; die Sitzung\n"
         "                         l\x84uft wieder mit: " + p + " <eindatei> < DATEI\n"
         "  --                     alle weiteren W\x94rter sind Parameter\n"
         "\n"
         "R\x81" "ckgabewert: 0 regul\x84res Ende (auch nach Esc oder dem Ende der Tasten beim\n"
         "Start), 1 Start mit Fehler beendet, 2 fehlerhafter Aufruf, 3 Ein-/Ausgabefehler\n"
         "w\x84hrend des Laufs.\n";
}

std::string VersionText() {
  std::string text = std::string(kBannerLine) + "\n";
  // Without kBannerWaits the text is the banner line alone, still ended by its newline.
  if (kBannerWaits) text += std::string(kEditionLine) + "\n";
  return text;
}

}  // namespace zq
