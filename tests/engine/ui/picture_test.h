// PictureTest: draws offscreen and reads pixels. With QUORREL_PICTURES set to a folder, it keeps each test's last
// picture.
#pragma once

#include <cstdlib>

#include "engine/render/display.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/engine/ui/looks.h"

class PictureTest : public UiTest {
 protected:
  PictureTest() { gfx::Display::Get().SetTarget({1280, 720}); }

  void Shoot() {
    RunFrames();
    picture_ = gfx::Display::Get().ReadPicture();
    if (const char* folder = std::getenv("QUORREL_PICTURES")) {
      gfx::Display::Get().SavePng(
          fmt::format("{}/{}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
  }
  Color At(Vec2Int pixel) const { return picture_.At(pixel.x, pixel.y); }
  const gfx::Picture& Picture() const { return picture_; }

 private:
  gfx::Picture picture_;
};
