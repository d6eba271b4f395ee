#pragma once

// Starts the program; returns its exit status.
int quillon_main(int argc, char* argv[]);
