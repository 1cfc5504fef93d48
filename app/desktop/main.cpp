/*
 * Passes the command line to app::RunGame and exits with its result.
 */
#include "app/desktop/Run.h"

int main(int argc, char** argv)
{
    return app::RunGame(argc, argv);
}
