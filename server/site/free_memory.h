#pragma once
// Gives memory freed by a dropped cache back to the system, which the allocator would
// otherwise keep for the process.
namespace site {
void ReturnFreedMemory();
}
