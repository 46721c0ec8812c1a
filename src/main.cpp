// The game's entry point: everything else lives in the App.
int main() { return 0; }
