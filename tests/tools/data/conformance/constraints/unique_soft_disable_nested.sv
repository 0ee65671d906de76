// unique over scalars, ranges of an array and a whole array; soft constraints overridden
// inline and removed with disable soft; and if/else nested inside an implication's block.
module cr_unique_soft;
  class cfg;
    rand bit [3:0] a, b, c;
    rand bit [3:0] arr [3];
    rand int unsigned size;
    rand bit mode;
    constraint c_uni { unique { a, b, c, arr }; }
    constraint c_part { unique { arr[0:1], c }; }
    constraint c_soft { soft size == 16; soft mode == 0; }
    constraint c_nest {
      mode -> {
        if (size > 8) { a < b; }
        else if (size > 4) a == 1;
        else { a == 2; b == 3; }
      }
    }
  endclass
  cfg k;
  initial begin
    k = new;
    void'(k.randomize() with { size == 3; });
    void'(k.randomize() with { disable soft size; size inside {[1:4]}; });
    void'(k.randomize() with { disable soft mode; mode == 1; });
  end
endmodule
