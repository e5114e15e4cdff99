// Program entry.
#include "app/mainprogram.h"

// Hands the command line to program::run, whose result becomes the exit code.
int main(int argc, char *argv[])
{
    return program::run(argc, argv);
}
