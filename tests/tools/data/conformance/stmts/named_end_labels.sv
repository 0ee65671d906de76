// Statement labels and block names with matching end labels on begin, fork and nested blocks.
module st_end_labels;
  int n;
  initial begin : top
    lab: begin
      n = 1;
    end : lab
    fork : par
      n = 2;
    join : par
    step: n = 3;
    loop: for (int i = 0; i < 2; i++) begin : body
      n += i;
    end : body
  end : top
endmodule
