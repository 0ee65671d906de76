// A typedef of the compilation unit names its type as one in a module does: a name under a
// package prefix must be declared there. A plain name that nothing declares yet is left to
// elaboration in both places.
package c37_types;
  typedef logic [3:0] nibble_t;
endpackage
typedef c37_types::nibble_t root_nibble_t;
typedef c37_types::missing_t root_missing_t;
module neg_c37_root_typedefs;
  typedef c37_types::nibble_t local_nibble_t;
  typedef c37_types::absent_t local_missing_t;
endmodule
