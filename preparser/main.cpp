#include <cstdio>
int main() { std::printf("Vorprep: not built yet\n"); return 1; }
