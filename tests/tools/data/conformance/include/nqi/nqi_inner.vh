// A module item included from a header in the folder above, by a path relative to the
// include directory.
wire nqi_parity = ^a;
