-- Statements by chapter: matching case, process (all), conditional variable assignments, if-generate
-- alternatives with labels, postponed processes, reports without assertions, force and release,
-- waits with a condition and a timeout, std.env, case-generate alternatives and predefined attributes.
library ieee;
use ieee.std_logic_1164.all;
entity v05 is port (sel : in std_logic_vector(2 downto 0); y : out std_logic_vector(1 downto 0); z : out std_logic); end;
architecture rtl of v05 is
begin
  process (all)
    variable v : integer;
  begin
    case? sel is
      when "1--" => y <= "11";
      when "01-" => y <= "10";
      when others => y <= "00";
    end case?;
    v := 1 when sel(0) = '1' else 2;
  end process;
  z <= sel(0);
  g : if a1: sel'length = 3 generate
    signal t : bit;
  begin
  end a1;
  elsif a2: sel'length = 4 generate
  else a3: generate
  end a3;
  end generate;
  postponed process (sel) begin
    report to_string(sel) & " " & to_hstring(sel) & integer'image(minimum(1, 2)) & integer'image(maximum(3, 4));
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
entity v04_dut is port (clk : in std_logic; q : out std_logic); end;
architecture rtl of v04_dut is
  signal s : std_logic := '0';
begin
  s <= not s when rising_edge(clk);
  q <= s;
end;
library ieee;
use ieee.std_logic_1164.all;
entity v04 is end;
architecture tb of v04 is
  signal clk : std_logic := '0';
  signal q : std_logic;

begin
  u : entity work.v04_dut port map (clk, q);
  process
  begin
    clk <= force '1';
    wait for 10 ns;
    clk <= release;
    report std_logic'image(q);
    wait until clk = '1' for 5 ns;
    report "done";
    report "note" severity note;
    std.env.stop;
    std.env.finish(0);
    wait;
  end process;
end;
entity w03 is end;
architecture a of w03 is
  type state_t is (idle, run, done);
  type mem_t is array (natural range <>) of bit_vector;
  signal mem : mem_t(0 to 3)(7 downto 0);
  signal st : state_t;
  type int_arr is array (state_t) of integer;
  constant tbl : int_arr := (idle => 0, run => 1, done => 2);
begin
  process
    variable total : integer := 0;
  begin
    for s in state_t loop
      total := total + tbl(s);
    end loop;
    for s in state_t range run to done loop
      null;
    end loop;
    for i in mem'range loop
      for j in mem(i)'range loop
        mem(i)(j) <= '0';
      end loop;
    end loop;
    for i in mem'element'range loop null; end loop;
    wait for 1 ns;
    wait on st until st = done for 10 ns;
    report "total " & integer'image(total) severity note;
    wait;
  end process;
end;
context y01_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std_unsigned.all;
end context;
context work.y01_ctx;
entity y01 is
  port (v : in std_ulogic_vector(7 downto 0); r : out std_ulogic; n : out natural);
end;
architecture a of y01 is
  type color is (red, green, blue);
  constant bv : boolean_vector(0 to 1) := (true, false);
  constant iv : integer_vector := (1, 2, 3);
  constant rv : real_vector(0 to 1) := (1.0, 2.0);
  constant tv : time_vector(0 to 0) := (0 => 1 ns);
  constant w1 : bit_vector := 8x"FF";
  constant w2 : bit_vector := 12sb"101";
  constant w3 : bit_vector := d"15";
  signal slv : std_logic_vector(7 downto 0);
begin
  r <= and v;
  slv <= v;
  n <= to_integer(v);
  g : case color'pos(green) generate
    when 0 => begin end;
    when x : 1 => begin end x;
    when others =>
  end generate g;
  process (all)
    variable c : color;
    variable s : string(1 to 10);
    variable b : boolean;
  begin
    c := color'succ(red);
    c := color'pred(blue);
    c := color'val(1);
    c := color'value("green");
    b := (xor v) = '1';
    b := (v ?= x"00") = '1';
    if v(0) then null; end if;
    report color'image(c) & y01'path_name & y01'instance_name & c'simple_name;
    report to_string(1.5) & to_string(5 ns) & to_ostring(w1) & to_hstring(w1) & to_string(42);
  end process;
end;
