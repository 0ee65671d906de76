module case_loop_forms_m;
  int i; logic [2:0] s; string str; real r;
  initial begin
    case (str) "a": i = 1; "b", "c": i = 2; endcase
    case (r) 1.0: ; 2.5: ; endcase
    case (1'b1) s[0]: ; s[1]: ; default: ; endcase
    unique case (s) inside 3'b0??: ; [3'd4:3'd5]: ; endcase
    randcase 1: i = 1; 2: i = 2; endcase
    randsequence (main) main : first second; first : { i = 1; }; second : { i = 2; } ; endsequence
    if (i) begin end else if (s) begin end else ;
    for (int j = 0; j < 3; j += 1) begin : lp continue; end
    foreach (str[c]) i += str[c];
    begin end
    fork join
    ;
    loop: for (i = 0; i < 2; i++) ;
    named_blk: begin end
  end
endmodule
