#include "app/startup_checks.h"

#include <gtest/gtest.h>

namespace quillox {
namespace {

TEST(FontCheck, FindsCourierInAnyLetterCaseOrItsMetricStandIns) {
  EXPECT_TRUE(HasCourierFamily({"DejaVu Sans", "COURIER"}));
  EXPECT_TRUE(HasCourierFamily({"Nimbus Mono PS"}));
  EXPECT_TRUE(HasCourierFamily({"liberation mono"}));
  EXPECT_FALSE(HasCourierFamily({"DejaVu Sans Mono", "Courier10 Pitch", "Nimbus Sans"}));
  EXPECT_FALSE(HasCourierFamily({}));
}

TEST(ResolutionCheck, PassesOnly96To100) {
  for (int dpi : {96, 97, 98, 99, 100})
    EXPECT_FALSE(ResolutionError(dpi)) << dpi;
  EXPECT_EQ(ResolutionError(95),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 95 dpi.");
  EXPECT_EQ(ResolutionError(101),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 101 dpi.");
  EXPECT_EQ(ResolutionError(-3),
            "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno -3 dpi.");
}

}  // namespace
}  // namespace quillox
