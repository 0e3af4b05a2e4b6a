// Program entry of zelora-q and zelora-q-ext.
int main() { return 0; }
