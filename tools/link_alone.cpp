// Linked with every object of one core layer and only the layers below it: the program links
// only when nothing in the layer calls into a layer above it.
int main() { return 0; }
