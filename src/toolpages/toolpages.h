// Registers this library's tool parameter pages with the tool edit hosts' page table.
#pragma once

// GUI thread, before any workspace opens; calling it again changes nothing.
void registerToolPages();
