package sp_types_pkg;
  typedef enum { ST_A, ST_B } st_t;
  typedef struct packed { logic [3:0] x; logic y; } rec_t;
  function automatic st_t flip(st_t s);
    return s == ST_A ? ST_B : ST_A;
  endfunction
endpackage
module sp_user_return;
  import sp_types_pkg::*;
  function automatic rec_t mk(logic [3:0] x);
    return '{x: x, y: 1'b1};
  endfunction
  function automatic sp_types_pkg::st_t next(input sp_types_pkg::st_t s);
    return flip(s);
  endfunction
  rec_t r;
  st_t s;
  initial begin
    r = mk(4'h3);
    s = next(ST_A);
    s = sp_types_pkg::flip(s);
  end
endmodule
