#include <cstdio>

int main() {
    std::puts("vorpello " VORPELLO_VERSION);
    return 0;
}
