// Assignment-like contexts with implicit conversions that need no cast: initial values,
// parameter values, function returns, case items, ports and arguments taking reals into
// integers and back, enums into integers, packed structs into vectors, string literals into
// packed vectors, fill literals and unsized values into sized targets.
module zr_al_cell (input int i, input real r, input logic [7:0] v, output real o);
  assign o = i + r + v;
endmodule

module zr_al_top;
  typedef enum logic [1:0] { AL_A, AL_B, AL_C } e_t;
  typedef struct packed { logic [3:0] hi, lo; } pr_t;
  parameter int PI = 2.6;
  parameter real PR = 3;
  parameter logic [15:0] PS = "hi";
  parameter int PE = AL_C;
  int from_real = 1.5;
  real from_int = 7;
  logic [7:0] from_struct = pr_t'{4'h1, 4'h2};
  logic [31:0] fill = '1;
  logic [3:0] trunc = 4'(17);
  logic [63:0] unsized = 'hffff_ffff_ffff;
  real out;
  function automatic int to_int(real r); return r; endfunction
  function automatic real to_real(int i); return i; endfunction
  function automatic logic [7:0] to_vec(pr_t p); return p; endfunction
  zr_al_cell c (.i(2.5), .r(4), .v(AL_B), .o(out));
  initial begin
    case (from_int)
      7: from_real = to_int(2.5);
      PR: from_real = 0;
      default: ;
    endcase
    case (from_struct)
      PS[7:0]: from_real = 1;
      '0: from_real = 2;
      default: ;
    endcase
    from_int = to_real(PE) + to_vec('{4'h3, 4'h4});
    $display("%0d %f %h %h %h %f", from_real, from_int, fill, trunc, unsized, out);
  end
endmodule
