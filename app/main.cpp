// The housemates executable: everything happens in RunHousemates (app/App.cpp), which tests call too.
#include <string>
#include <vector>

#include "App.h"

int main(int argc, char** argv) {
    return RunHousemates(std::vector<std::string>(argv + 1, argv + argc));
}
