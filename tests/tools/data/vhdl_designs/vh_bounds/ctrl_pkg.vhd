-- Ranges and types shared by the controller and its test bench.
package ctrl_pkg is
  subtype reg_index_t is integer range 4 to 19;
  subtype level_t is natural range 15 downto 0;
  type state_t is (S_IDLE, S_FETCH, S_DECODE, S_EXEC, S_WRITE);
  subtype busy_t is state_t range S_FETCH to S_EXEC;
  type coef_array_t is array (0 to 6) of integer;
  constant COEFS : coef_array_t := (1, 3, 5, 7, 5, 3, 1);
end package;
