// DPI routines taking fixed-size unpacked arrays of logic and bit vectors, packed
// two-dimensional vectors, and returning results through output and inout arguments; an
// exported void function with an output argument.
module dpi_fao_top;
  import "DPI-C" function void dpi_fao_sum(input logic [3:0] vals [4], output int total);
  import "DPI-C" function void dpi_fao_swap(inout bit [7:0] pair [2]);
  import "DPI-C" function int dpi_fao_pack(input bit [1:0][7:0] word, output bit [15:0] flat);
  import "DPI-C" context function void dpi_fao_fill(output logic [7:0] rows [2][3]);
  logic [7:0] rows [2][3];
  export "DPI-C" function dpi_fao_peek;
  function void dpi_fao_peek(input int idx, output logic [7:0] value);
    value = idx < 2 ? rows[idx][0] : '0;
  endfunction
  logic [3:0] vals [4] = '{1, 2, 3, 4};
  bit [7:0] pair [2] = '{8'h12, 8'h34};
  bit [1:0][7:0] word = 16'hABCD;
  bit [15:0] flat;
  int total, ok;
  initial begin
    dpi_fao_sum(vals, total);
    dpi_fao_swap(pair);
    ok = dpi_fao_pack(word, flat);
    dpi_fao_fill(rows);
  end
endmodule
