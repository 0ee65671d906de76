// Enumerations and integers: an enum into int and arithmetic on enums silently, an int into
// an enum by a cast and by $cast, an enum of one type into another only by a cast, enum
// literals of a package named through the package, and first/next methods.
package zr_ei_pkg;
  typedef enum logic [1:0] { EI_RED, EI_GREEN, EI_BLUE } color_t;
endpackage

module zr_ei_top;
  import zr_ei_pkg::color_t;
  typedef enum { EI_A = 1, EI_B = 4, EI_C } letter_t;
  color_t col = zr_ei_pkg::EI_GREEN;
  letter_t let_v;
  int i;
  logic [1:0] raw;
  initial begin
    i = col;
    i = col + 1;
    i = EI_B * 2;
    raw = col;
    col = color_t'(i % 3);
    col = zr_ei_pkg::color_t'(2);
    if (!$cast(let_v, 5)) $display("no");
    let_v = letter_t'(col);
    let_v = let_v.next();
    col = col.first();
    if (col == zr_ei_pkg::EI_RED || let_v < EI_C) i++;
    case (col)
      zr_ei_pkg::EI_RED: i = 0;
      zr_ei_pkg::EI_BLUE: i = 2;
      default: i = col;
    endcase
  end
endmodule
