// A listening TCP socket on 127.0.0.1 at a port the system picks, for tests that play a peer.
#pragma once

// Returns the socket, or -1; port receives the port number.
int ListenOnLoopback(int& port);
