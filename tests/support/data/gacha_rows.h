// Master rows of gachas for the tests of the screens that list them.
#pragma once

#include "data/mst/mst_gacha.h"

// The gacha of `row`, open on every day of the week until its end.
inline MstGachaData EveryDayGacha(MstGachaData row) {
  for (int* day : {&row.mondayFlg, &row.tuesdayFlg, &row.wednesdayFlg, &row.thursdayFlg, &row.fridayFlg,
                   &row.saturdayFlg, &row.sundayFlg}) {
    *day = 1;
  }
  return row;
}
