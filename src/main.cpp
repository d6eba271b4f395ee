#include "app/quillon_entry.h"

int main(int argc, char* argv[])
{
    return quillon_main(argc, argv);
}
