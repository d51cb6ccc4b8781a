// SPDX-License-Identifier: GPL-3.0-or-later
// The test program that the launch figures start: it ends at once.
int main() {
    return 0;
}
