#include "foundation/main_datas_resources.h"
