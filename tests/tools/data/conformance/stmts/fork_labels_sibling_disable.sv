// Fork blocks labelled at both ends, one of them stopped by disable from a sibling branch
// of an enclosing fork, join_any followed by wait fork, and a nested fork with its own label.
module st_flsd_top;
  int done;
  initial begin
    fork
      begin
        fork : workers
          #10 done++;
          #20 done++;
          begin : inner
            fork : deeper
              #5 done++;
            join_none : deeper
          end
        join : workers
      end
      #12 disable workers;
    join
    fork : quick
      #1 done++;
      #3 done++;
    join_any : quick
    wait fork;
  end
endmodule
