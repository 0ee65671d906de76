// rand members of packed and unpacked struct types, a randc enum, a rand array of enums, and
// constraints over struct fields, enum ranges and a reduction of an enum array.
module cr_struct_enum;
  typedef enum bit [2:0] { C0, C1, C2, C3, C4 } color_e;
  typedef struct packed { bit [3:0] x; bit [3:0] y; } point_t;
  typedef struct { rand int w; rand int h; int unused; } box_t;
  class shape;
    rand point_t origin;
    rand box_t size;
    randc color_e fill;
    rand color_e palette [4];
    constraint c_origin { origin.x < origin.y; origin != 8'h00; }
    constraint c_size { size.w inside {[1:10]}; size.h == 2 * size.w; }
    constraint c_fill { fill inside {[C1:C3]}; }
    constraint c_palette { foreach (palette[i]) palette[i] != fill; palette.sum() with (int'(item)) > 4; }
  endclass
  shape s;
  initial begin
    s = new;
    repeat (3) void'(s.randomize());
    void'(s.randomize() with { origin.x == 4'h2; size.w < 3; });
  end
endmodule
