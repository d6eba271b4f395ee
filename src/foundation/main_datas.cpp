#include "foundation/main_datas.h"
