// An activity without any of the methods that the game looks for. The other classes are absent.
package com.quorvel.pasture;

final class PastureActivity {}
