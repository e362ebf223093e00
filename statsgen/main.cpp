#include <cstdio>
int main() { std::printf("Vortally: not built yet\n"); return 1; }
