// Aggregates of equivalent shapes: unpacked structs compared and assigned, arrays of other
// bounds but equal sizes, assignment patterns with type and index keys, conditional
// operators over unpacked arrays, associative arrays copied and compared by elements.
module zs_ag_top;
  typedef struct { int a; byte b [2]; } zs_rec_t;
  typedef int zs_four_t [4];
  zs_rec_t r1, r2;
  int up [0:3];
  int down [3:0];
  zs_four_t four;
  int assoc [string], copy [string];
  bit sel, same;
  initial begin
    r1 = '{a: 1, b: '{default: 2}};
    r2 = '{int: 5, default: 0};
    same = (r1 == r2) || (r1 != r2);
    r2 = r1;
    up = '{0: 1, 3: 4, default: 0};
    down = up;
    four = down;
    same = (four == up) && (down == four);
    up = sel ? down : four;
    assoc["x"] = 1;
    copy = assoc;
    same = copy["x"] == assoc["x"] && copy.num() == assoc.num();
    four = '{4{7}};
    up = {1, 2, 3, 4};
  end
endmodule
