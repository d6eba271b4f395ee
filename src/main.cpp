/*
 * Passes the command line to quillon_main, whose result becomes the exit status.
 */
#include "app/quillon.h"

int main(int argc, char* argv[])
{
    return quillon_main(argc, argv);
}
