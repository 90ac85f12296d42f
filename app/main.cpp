#include <cstdio>
int main(int argc, char** argv) {
    std::puts("{}");
    return 0;
}
