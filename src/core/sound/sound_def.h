// The kinds of sound that have a volume of their own, and the lines that a character's voice sheet holds.
#pragma once

#include "engine/base/enums.h"

// The mixer's categories have these names.
NAMED_ENUM(SoundCategory, BGM, SE, VOICE);

// A voice cue ends in the member's name, in lower case.
NAMED_ENUM(VOICE_TYPE, NONE = -1, BST01, WCL01, ATK01, ATK02, ATK03, SKL01, CHA01, CHA02, DMG01, DMG02, ACT01, PHD01,
           HEL01, DWN01, DWR01, DMP01, DWP01, WIN01, GCH01, LUP01, AUP01, KUP01, RUP01, PMT01, PHT01, PRF01, PRF02,
           COS01, LOG01, LOG02, ORV01, CST01, ARM01, DEN01, QUE01, JOY01, ANG01, SAD01, SPE01, SWT01, SWT02, SWT03,
           SWT04, SWA01, SFA01, SFA02, SBD01, SIN01, HOM01, HOM02, HOM03, HOM04, MOV01, MOV02, MOV03, MOV04, MOV05,
           SLP01, SLP02, SLP03, SHP01, SHP02, TCL01, AST01, CAL01, JAM01, JAM02, JMF01);
