// Macros, because the resource compiler reads this file too.
#pragma once

#define IDR_CLASS_SCRIPT 300
#define IDR_WRAPPER_SCRIPT 302
