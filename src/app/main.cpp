/*
 * Leaves the whole start to App::Main, whose result becomes the process's exit code.
 */
#include "app/App.h"

int main(int argc, char** argv)
{
    return App::Main(argc, argv);
}
