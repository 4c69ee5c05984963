// The main of a benchmark program whose files check their goals (BenchGoals::AfterRun).
#include "bench/runtime/support/BenchGoals.h"

int main(int _argc, char** _argv)
{
    return BenchGoals::Main(_argc, _argv);
}
