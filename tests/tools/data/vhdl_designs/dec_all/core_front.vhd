library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity core_front is
  generic (RESET_PC : natural := 16#100#);
  port (clk, rst : in std_logic; mem : in std_logic_vector(15 downto 0); pc : out unsigned(15 downto 0);
        op : out std_logic_vector(3 downto 0); target : out unsigned(15 downto 0));
end entity;

architecture rtl of core_front is
  signal pc_r  : unsigned(15 downto 0) := to_unsigned(RESET_PC, 16);
  signal imm   : signed(15 downto 0);
  signal br    : std_logic;
  signal stall : std_logic;
begin
  dec : entity work.op_decode
    port map (clk => clk, instr => mem, hold => rst or stall, alu_op => op, imm => imm,
              is_mem => stall, is_branch => br, rd => open);

  target <= pc_r + unsigned(imm) when br = '1' else
            unaffected;

  process (clk)
  begin
    if rising_edge(clk) then
      pc_r <= to_unsigned(RESET_PC, pc_r'length) when rst = '1' else pc_r + 1;
    end if;
  end process;
  pc <= pc_r;
end architecture;
