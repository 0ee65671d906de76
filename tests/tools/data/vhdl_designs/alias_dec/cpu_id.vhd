library ieee;
use ieee.std_logic_1164.all;
use work.isa_pkg.all;

entity cpu_id is
  port (clk : in std_logic; fetch : in std_logic_vector(63 downto 0); ctrl_a, ctrl_b : out ctrl_t;
        regs : out std_logic_vector(19 downto 0));
end entity;

architecture rtl of cpu_id is
  type reg_idx is array (0 to 3) of integer range 0 to 31;
  signal idx : reg_idx;
  signal imm_a, imm_b : std_logic_vector(31 downto 0);
begin
  lane_a : entity work.decoder port map (clk, fetch(31 downto 0), ctrl_a, idx(0), idx(1), imm_a, open);
  lane_b : entity work.decoder
    port map (clk => clk, instr => fetch(63 downto 32), ctrl => ctrl_b, rs => idx(2), rt => idx(3), imm => imm_b, funct_o => open);
  pack : for i in idx'range generate
    regs(5 * i + 4 downto 5 * i) <= imm_a(i) & imm_b(i) & "000" when idx(i) = 0 else imm_a(4 downto 0) xor imm_b(4 downto 0);
  end generate;
end architecture;
