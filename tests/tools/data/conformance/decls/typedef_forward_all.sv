// Forward typedefs of every kind (plain, enum, struct, union, class, interface class), each
// completed later in the scope, and used before their completion.
package de_fwd_pkg;
  typedef t_plain;
  typedef enum t_enum;
  typedef struct t_struct;
  typedef union t_union;
  typedef class t_class;
  typedef interface class t_iclass;
  typedef t_class t_class_alias;
  typedef logic [7:0] t_plain;
  typedef enum {E0, E1} t_enum;
  typedef struct { t_plain a; t_enum e; } t_struct;
  typedef union { int i; bit [31:0] b; } t_union;
  interface class t_iclass;
    pure virtual function int get();
  endclass
  class t_class implements t_iclass;
    t_struct s;
    t_union u;
    virtual function int get();
      return s.a;
    endfunction
  endclass
endpackage
