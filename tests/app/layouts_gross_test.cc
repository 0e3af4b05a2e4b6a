// A whole keyed session of the large edition on its study sample (9999
// cases): R, V, X, H, Z and Y into the protocol, whose figures of up to
// eight digits stay whole in their fields.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/fixture.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

/// The study sample with the installed settings.
void InstallStudy(Harness& h) {
  h.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
  h.fs.Put(kZsx, SourceFile("share/ZELORA-Q.ZSX"));
  h.fs.Put("STUDIE.DAT", SourceFile("examples/STUDIE.DAT"));
  h.fs.Put("STUDIE.ZDB", SourceFile("examples/STUDIE.ZDB"));
  h.run.core.program_path = "ZQ";
}

/// Asserts that the protocol holds the lines, one after the other.
void ExpectLines(const std::string& protocol, const std::string& lines) {
  EXPECT_NE(protocol.find(lines), std::string::npos) << lines;
}

TEST(GrossLayouts, AnalysesOfTheStudyIntoTheProtocol) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  // One key for the banner, one for the start; then the patterns, each
  // with its analyses in upper case. X shows its remembered view on the
  // screen first: Esc at its page pause, then view d into the file. A new
  // pattern runs the analysis chosen last on the screen: Esc at its pause.
  Harness h("xx"
            "GESCHL/ALTER{Enter}RVx{Esc}D{Esc}{Enter}"
            "LFDNR{Enter}{Esc}H{Enter}"
            "MED1-MED8{Enter}{Esc}Z{Enter}"
            "REGION/GESCHL{Enter}Y{Esc}");
  InstallStudy(h);
  Go(h, {"STUDIE.DAT"});
  const std::string p = h.fs.Get("STUDIE.ZDP");
  ASSERT_FALSE(p.empty()) << h.Screen();

  // R: all 49985001 pairs of the 9999 cases.
  ExpectLines(p,
              "GESCHL -> ALTER\r\n"
              " 49985001 Rangvergleiche bezueglich GESCHL(X) und ALTER(Y): \r\n"
              "davon konkordant:  12108374     gebunden bezueglich Var X: 24635765\r\n"
              "      diskordant:  12472541              bezueglich Var Y:   383983\r\n"
              "Unterschied:        -364167              bezueglich beide:   384338\r\n"
              " 49% entscheidbar: 24580915     Gamma= -0.0148     Tau-a=    -0.0073\r\n");
  // V: the two sexes over the age.
  ExpectLines(p,
              "   ges:  9999 100.0  3318176.44   495510   18   49.56   89    0.18   331.85   18.22");
  ExpectLines(p,
              "  1.       1 4826  48.3  1603701.26   240211   18   49.77   89    0.26   332.30   18.23");
  ExpectLines(p,
              "  2.       2 5173  51.7  1714030.27   255299   18   49.35   89    0.25   331.34   18.20");
  // X, view d: the same pairs by the two columns.
  ExpectLines(p,
              "\r\nRangvergleich: konkord  diskord      Diff    Summe     Gamma N*(N-1)/2   Tau-a \r\n"
              "              12108374 12472541   -364167 24580915   -0.0148 49985001   -0.0073\r\n");
  // H of the case numbers: 9999 rows, the sum of 1 to 9999.
  ExpectLines(p,
              "\r\n9998:   1   0.0 9998    2 100.0   0.0  9998|\r\n"
              "9999:   1   0.0 9999    1 100.0   0.0  9999|\r\n"
              "Su:  9999 100.0" + std::string(18, ' ') +
                  "  49995000 AriMi= 5000.00 (StPFeh= 28.9) \r\n");
  // Z of the eight media: four-digit counts.
  ExpectLines(p,
              " 5. MED1:4839 48.4|############         1. MED2:7672 76.7|################### \r\n"
              " 1. MED2:7672 76.7|###################  2. MED4:6049 60.5|###############     \r\n"
              " 3. MED3:5704 57.0|##############       3. MED3:5704 57.0|##############      \r\n"
              " 2. MED4:6049 60.5|###############      4. MED7:5363 53.6|#############       \r\n"
              " 8. MED5:3563 35.6|#########            5. MED1:4839 48.4|############        \r\n"
              " 6. MED6:4741 47.4|###########          6. MED6:4741 47.4|###########         \r\n"
              " 4. MED7:5363 53.6|#############        7. MED8:3853 38.5|#########           \r\n"
              " 7. MED8:3853 38.5|#########            8. MED5:3563 35.6|#########           \r\n"
              "   Su:  41784      AriMi: Variab= 5223.00 (52.24%)  Vgge= 4.18\r\n" +
                  std::string(19, ' ') + "Konk= 19  Disk= 9  Bind= 0  Gamma=  0.36  Tau-a=  0.36\r\n");
  // Y: the absolute tile of region by sex, four-digit cells side by side.
  ExpectLines(p,
              "\r\nabs Ha    1    2    3    4   Zs\r\n"
              "     1  758  964 1481 1623 4826\r\n"
              "     2  791 1041 1571 1770 5173\r\n"
              "    Ss 1549 2005 3052 3393 9999\r\n");
}

}  // namespace
}  // namespace zq::test
