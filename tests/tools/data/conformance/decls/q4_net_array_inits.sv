// Unpacked net arrays with declaration assignments of positional, keyed and default
// patterns, struct members with attributes and random qualifiers, and variables of those
// structs and arrays read by continuous assignments.
module q4_nai_top (input logic a, output logic [1:0] y);
  wire [1:0] w [2] = '{2'd1, 2'd2};
  wire x [3] = '{a, 1'b0, a};
  tri logic [3:0] t [1:0][2] = '{default: 4'hF};
  wire [3:0] k [0:2] = '{0: 4'd1, 2: 4'd3, default: 4'd0};
  typedef struct {
    (* keep *) randc bit [1:0] r;
    (* note = "weight" *) rand int weight;
    int plain;
  } s_t;
  s_t s;
  assign y = w[1] ^ {x[0], x[2]} ^ t[0][1][1:0] ^ k[2][1:0] ^ s.r;
endmodule
